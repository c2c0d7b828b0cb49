# cmake -Dfiles=A;B -Dstamp=FILE -P HubPanels.cmake
# Fails, naming each place, where one of `files` reaches the hub's panels through `panels()`;
# otherwise touches `stamp`. Only the hub itself, the scene builder and the tools may.
cmake_minimum_required(VERSION 3.25)
set(faults)
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "panels\\(\\)")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    list(APPEND faults "${file}: ${line}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "game/ takes the hub's panels from the scene builder, not from the hub:\n  ${listed}")
endif()
file(TOUCH ${stamp})
