# The fuzz targets, built with clang and the sanitizers in a folder of their own, each run
# for a short while on its seed corpus (which holds every input that once found a fault).
add_test(NAME fuzz_short_run
         COMMAND bash ${PROJECT_SOURCE_DIR}/fuzz/run.sh 20 ${CMAKE_BINARY_DIR}/fuzz-build)
set_tests_properties(fuzz_short_run PROPERTIES TIMEOUT 900 LABELS fuzz)
