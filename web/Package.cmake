# Script: copies FILES to the folder SITE, and adds the licences, a tuning file and a service worker
# whose version changes whenever anything that it caches does.

file(COPY ${FILES} DESTINATION ${SITE})

if(NOT EXISTS ${SITE}/tuning.json)
  file(WRITE ${SITE}/tuning.json "{}\n")
endif()

file(WRITE ${SITE}/licences.txt "Rimguard is built with these fonts and libraries.\n")
foreach(package fonts-cherrybomb fonts-noto-color-emoji libsdl2-dev libbullet-dev libglm-dev
                libfmt-dev nlohmann-json3-dev libstb-dev emscripten)
  file(READ /usr/share/doc/${package}/copyright notice)
  file(APPEND ${SITE}/licences.txt "\n\n======== ${package} ========\n\n${notice}")
endforeach()

foreach(path ${FILES} ${SITE}/licences.txt)
  get_filename_component(name ${path} NAME)
  list(APPEND CACHED_FILES ${name})
  file(SHA1 ${path} hash)
  string(SHA1 VERSION "${VERSION}${hash}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/service_worker.js ${SITE}/service_worker.js @ONLY)
