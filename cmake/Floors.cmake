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

# Within the game floor, common/ includes no other game folder, and play (level/, opponents/,
# modes/) reaches the rewards and the shop only through the few headers listed here, so that
# neither grows into the other. Checked at every build in which one of those folders changed.
set(play_may_include game/rewards/daily_tasks_and_achievements_controller.h
    game/rewards/earnings.h game/rewards/item_offers.h)

# Adds a step to the game's build that fails where a file of `folders` includes a header under
# a game folder matched by `reaching` that is not one of `allowed`.
function(check_game_includes name folders reaching allowed)
  set(checked)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/game/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/src/game/${folder}/*.cpp)
    list(APPEND checked ${found})
  endforeach()
  set(stamp ${PROJECT_BINARY_DIR}/${name}_includes.stamp)
  list(JOIN folders ", " shown)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-Dfiles=${checked}" "-Dfolders=${folders}" "-Dreaching=${reaching}"
            "-Dallowed=${allowed}" -Dstamp=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/GameIncludes.cmake
    DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/GameIncludes.cmake
    COMMENT "Checking what game/ ${shown} include of other game folders"
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(game ${name}_includes)
endfunction()

# Adds a step to the game's build that fails where a rule other than the hub's own files reaches
# the hub's panels through `panels()`: the rules get their references from the scene builder.
function(check_hub_panels)
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/game/*.h
       ${PROJECT_SOURCE_DIR}/src/game/*.cpp)
  list(FILTER checked EXCLUDE REGEX "/button_handler[^/]*$")
  set(stamp ${PROJECT_BINARY_DIR}/hub_panels.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-Dfiles=${checked}" -Dstamp=${stamp} -P
            ${PROJECT_SOURCE_DIR}/cmake/HubPanels.cmake
    DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/HubPanels.cmake
    COMMENT "Checking that the rules take no panel from the hub"
    VERBATIM)
  add_custom_target(hub_panels DEPENDS ${stamp})
  add_dependencies(game hub_panels)
endfunction()

function(check_game_folders)
  check_game_includes(common common "shell|level|opponents|modes|rewards|shop" "")
  check_game_includes(play "level;opponents;modes" "rewards|shop" "${play_may_include}")
  check_hub_panels()
endfunction()
