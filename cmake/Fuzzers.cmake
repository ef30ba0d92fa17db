# The program fuzz-NAME, and a test that runs it briefly. Only the listed sources report their coverage to it, so that
# it can share the sanitizer build without slowing everything else.
function(add_fuzzer name)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
  add_executable(fuzz-${name} tools/fuzz/${name}.cpp)
  add_library(fuzz-${name}-libraries INTERFACE)
  target_link_libraries(fuzz-${name}-libraries INTERFACE backends)
  target_link_libraries(fuzz-${name} PRIVATE fuzz-${name}-libraries -fsanitize=fuzzer)

  file(GLOB seeds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/fuzz/seeds/${name}/*)
  list(JOIN seeds , seeds)
  add_test(NAME Fuzz.${name} COMMAND fuzz-${name} -seed=1 -runs=500 -seed_inputs=${seeds})
endfunction()
