zv_benchmark(bench_vocabulary SOURCES DigitsBench.cpp LIBS zv_vocabulary)
