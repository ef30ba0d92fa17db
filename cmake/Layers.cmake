function(sources_of folder result)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A library of every source under the folder of that name. Programs link all of its objects, since a class that only
# content names is reached through nothing but its registration.
function(add_layer name)
  sources_of(${name} sources)
  if(NOT sources)
    add_library(${name} INTERFACE)
    list(REMOVE_ITEM ARGN PUBLIC)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} ${ARGN} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

function(add_program name folder)
  sources_of(${folder} sources)
  add_executable(${name} ${sources})
  # A layer that a program named directly would give its objects twice.
  add_library(${name}-libraries INTERFACE)
  target_link_libraries(${name}-libraries INTERFACE ${ARGN})
  target_link_libraries(${name} PRIVATE ${name}-libraries)
endfunction()
