zv_benchmark(bench_stores SOURCES StoresBench.cpp LIBS zv_content)
