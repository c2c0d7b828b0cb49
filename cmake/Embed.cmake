# Compiles files into the program, where Asset("their/relative/path") finds them.

# Registers FILES, given relative to the folder FROM. They may be outputs of the build.
function(embed_files)
  cmake_parse_arguments(arg "" "FROM" "FILES" ${ARGN})
  foreach(name ${arg_FILES})
    string(MAKE_C_IDENTIFIER "embedded_${name}" symbol)
    set(source ${PROJECT_BINARY_DIR}/embedded/${symbol}.c)
    set(script ${PROJECT_SOURCE_DIR}/cmake/FileToArray.cmake)
    add_custom_command(OUTPUT ${source} DEPENDS ${arg_FROM}/${name} ${script}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${arg_FROM}/${name} -DOUTPUT=${source} -DSYMBOL=${symbol}
              -P ${script})
    set_property(GLOBAL APPEND PROPERTY embedded_names ${name})
  endforeach()
endfunction()

# Makes a library of every file registered so far, with the index that Asset() searches.
function(add_embedded_library target)
  get_property(names GLOBAL PROPERTY embedded_names)
  foreach(name ${names})
    string(MAKE_C_IDENTIFIER "embedded_${name}" symbol)
    list(APPEND sources ${PROJECT_BINARY_DIR}/embedded/${symbol}.c)
    string(APPEND declarations "extern const char ${symbol}[]; extern const int ${symbol}_size;\n")
    string(APPEND rows "  {\"${name}\", ${symbol}, &${symbol}_size},\n")
  endforeach()
  set(index ${PROJECT_BINARY_DIR}/embedded/index.c)
  file(CONFIGURE OUTPUT ${index} @ONLY CONTENT "@declarations@
const struct { const char* name; const char* bytes; const int* size; } embedded_files[] = {
@rows@  {0, 0, 0}};
")
  add_library(${target} STATIC ${index} ${sources})
endfunction()
