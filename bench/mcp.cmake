# The MCP server, driven over pipes as an AI client drives it.
zv_benchmark(bench_mcp SOURCES McpBench.cpp LIBS Qt6::Core)
target_compile_definitions(bench_mcp PRIVATE ZV_EXECUTABLE="$<TARGET_FILE:zorvane-prompts>")
add_dependencies(bench_mcp zorvane-prompts)
