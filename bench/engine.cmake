# The local prompt engine: composer, scorer and goal analysis, on one core.
zv_benchmark(bench_engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineBench.cpp LIBS zv_vocabulary)
