# Puts a link to src/<name> on the include path of the library of that name, instead of all of src/,
# so that a floor can include only itself and the floors it is linked to.
function(add_door name)
  set(door ${PROJECT_BINARY_DIR}/floors/${name})
  file(MAKE_DIRECTORY ${door})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${door}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${door})
endfunction()

# Makes all of src/<name> a library.
function(add_floor name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  # The web build has no threads: what needs one lives in a folder named threaded/.
  if(EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "/threaded/")
  endif()
  add_library(${name} STATIC ${sources})
  add_door(${name})
  target_link_libraries(${name} ${ARGN})
  use_house_settings(${name})
endfunction()
