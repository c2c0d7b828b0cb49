# Bakes the font and the icons into two sheets and their index, and embeds those. A cross build
# cannot run the baker: it reads what the target baked_assets of a desktop build has made.

set(baked_files ui/fields.png ui/pictures.png ui/sheets.json)

if(CMAKE_CROSSCOMPILING)
  set(RIMGUARD_BAKED_DIR ${PROJECT_SOURCE_DIR}/build/baked CACHE PATH "A desktop build's baked/")
else()
  set(RIMGUARD_BAKED_DIR ${PROJECT_BINARY_DIR}/baked)
  set(font_folders /usr/share/fonts/opentype/cherrybomb /usr/share/fonts/truetype/noto)
  find_file(RIMGUARD_TEXT_FONT CherryBomb-Regular.otf PATHS ${font_folders} REQUIRED)
  find_file(RIMGUARD_EMOJI_FONT NotoColorEmoji.ttf PATHS ${font_folders} REQUIRED)
  find_package(ZLIB REQUIRED)

  file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
  add_executable(bake ${bake_sources})
  target_link_libraries(bake PRIVATE freetype_library glm_library json_library ZLIB::ZLIB)
  target_compile_options(bake PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)

  set(icon_list ${PROJECT_SOURCE_DIR}/assets/ui/icons.json)
  list(TRANSFORM baked_files PREPEND ${RIMGUARD_BAKED_DIR}/ OUTPUT_VARIABLE baked_paths)
  add_custom_command(OUTPUT ${baked_paths} DEPENDS bake ${icon_list}
    COMMAND bake ${RIMGUARD_TEXT_FONT} ${RIMGUARD_EMOJI_FONT} ${icon_list} ${RIMGUARD_BAKED_DIR}/ui)
  add_custom_target(baked_assets DEPENDS ${baked_paths})
endif()

embed_files(FROM ${RIMGUARD_BAKED_DIR} FILES ${baked_files})
