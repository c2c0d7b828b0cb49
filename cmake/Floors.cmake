# Makes src/<name> a library. Its include path holds a link to that one folder instead of all of
# src/, so a floor can include only itself and the floors it is linked to.
function(add_floor name)
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  set(door ${PROJECT_BINARY_DIR}/floors/${name})
  file(MAKE_DIRECTORY ${door})
  file(CREATE_LINK ${folder} ${door}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${door})
  target_link_libraries(${name} ${ARGN})
  use_house_settings(${name})
endfunction()
