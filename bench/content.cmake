zv_benchmark(bench_content SOURCES ContentBench.cpp LIBS zv_content)
target_compile_definitions(bench_content PRIVATE ZV_BENCH_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
