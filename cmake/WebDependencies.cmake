# The libraries for the web build: Debian's headers, and what scripts/fetch_web_sources.sh fetched.

set(fetched ${PROJECT_BINARY_DIR}/sources)

# Only these: the rest of the system's include folder would shadow the toolchain's own C library.
set(headers ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${headers})
foreach(library fmt glm nlohmann stb)
  file(CREATE_LINK /usr/include/${library} ${headers}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${headers})
foreach(library fmt gles glm json)
  add_library(${library}_library INTERFACE)
endforeach()
target_compile_definitions(fmt_library INTERFACE FMT_HEADER_ONLY)

add_library(bullet_library STATIC ${fetched}/bullet/src/btLinearMathAll.cpp
  ${fetched}/bullet/src/btBulletCollisionAll.cpp ${fetched}/bullet/src/btBulletDynamicsAll.cpp)
target_include_directories(bullet_library SYSTEM PUBLIC ${fetched}/bullet/src)
target_compile_options(bullet_library PRIVATE -w)

# Straight from its sources, with the configuration it ships for the web: its own CMake files spend
# minutes probing the toolchain.
set(sdl_folders . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo events file
  filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten libm loadso/dlopen
  locale locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2
  render/software sensor sensor/dummy stdlib thread thread/generic timer timer/unix video
  video/emscripten video/yuv2rgb)
list(TRANSFORM sdl_folders REPLACE "(.+)" "${fetched}/sdl/src/\\1/*.c")
file(GLOB sdl_sources ${sdl_folders})
add_library(sdl_library STATIC ${sdl_sources})
target_include_directories(sdl_library SYSTEM PUBLIC ${fetched}/sdl/include)
target_compile_options(sdl_library PRIVATE -w -Os)
