# Art, sprite bundles, music and credits for the read-only data folder. Included by
# content/CMakeLists.txt. Each sprite family is one command with its own inputs, so the
# families are drawn in parallel and only the ones whose inputs changed are drawn again.

if(NOT TARGET atelier-artgen)
  message(STATUS "atelier-artgen is not configured: no art in the data folder")
  return()
endif()

set(art_stamps ${CMAKE_CURRENT_BINARY_DIR}/art)
set(art_table ${CMAKE_CURRENT_SOURCE_DIR}/Table)
set(art_description ${CMAKE_CURRENT_SOURCE_DIR}/art/wardrobe_art.json)
set(art_icons ${CMAKE_SOURCE_DIR}/tools/art/node_modules/@iconify-json/fluent-emoji-flat/icons.json)
set(art_icon_args "")
set(art_icon_depends "")
if(EXISTS ${art_icons})
  set(art_icon_args --icons ${art_icons})
  set(art_icon_depends ${art_icons})
else()
  message(STATUS "Icon set not installed (npm ci in tools/art, done by scripts/setup): icons are drawn as plain badges")
endif()

set(art_outputs "")
# atelier_art_family(<stamp name> <family> [ARGS ...] DEPENDS <tables ...>)
function(atelier_art_family stamp family)
  cmake_parse_arguments(ARG "" "" "ARGS;DEPENDS" ${ARGN})
  set(out ${art_stamps}/${stamp}.stamp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${art_stamps} ${ATELIER_DATA_DIR}/item ${ATELIER_DATA_DIR}/thumb
    COMMAND atelier-artgen ${family} --content ${CMAKE_CURRENT_SOURCE_DIR} --out ${ATELIER_DATA_DIR}
            ${art_icon_args} ${ARG_ARGS} --stamp ${out}
    DEPENDS atelier-artgen ${art_description} ${art_icon_depends} ${ARG_DEPENDS}
    COMMENT "Art: ${stamp}" VERBATIM)
  set(art_outputs ${art_outputs} ${out} PARENT_SCOPE)
endfunction()

# The bigger families are split over several commands so two cores share them evenly.
foreach(part 0 1)
  atelier_art_family(items_${part} items ARGS --part ${part}/2 DEPENDS ${art_table}/deploy_dressup.json)
endforeach()
atelier_art_family(room room DEPENDS ${art_table}/deploy_room.json)
foreach(part 0 1 2)
  atelier_art_family(thumbs_${part} thumbs ARGS --part ${part}/3 DEPENDS
    ${art_table}/deploy_dressup.json ${art_table}/filepath.json ${art_table}/deploy_room.json
    ${art_table}/roomfilepath.json ${art_table}/deploy_book.json)
endforeach()
foreach(part 0 1)
  atelier_art_family(interface_${part} interface ARGS --part ${part}/2 DEPENDS
    ${art_table}/deploy_dressup.json ${art_table}/filepath.json ${art_table}/verticalfilepath.json
    ${art_table}/deploy_room.json ${art_table}/roomfilepath.json ${art_table}/deploy_book.json
    ${art_table}/total_color.json ${art_table}/character.json ${art_table}/content.json
    ${CMAKE_CURRENT_SOURCE_DIR}/art/cast_art.json)
endforeach()
atelier_art_family(levels levels DEPENDS ${art_table}/passcontent.json ${art_table}/global.json)
atelier_art_family(diary diary)
atelier_art_family(promo promo)

# Music and sound effects: synthesised as WAV, encoded as OGG Vorbis by sox. Each piece is one
# command, so they are made in parallel and only a changed generator makes them again.
find_program(ATELIER_SOX sox)
if(ATELIER_SOX)
  foreach(piece IN ITEMS "music|home|bgm_home" "music|story|bgm_story" "music|judging|bgm_judging"
                         "sound|tap|sfx_tap" "sound|puton|sfx_puton" "sound|star|sfx_star" "sound|reward|sfx_reward")
    string(REPLACE "|" ";" piece "${piece}")
    list(GET piece 0 kind)
    list(GET piece 1 name)
    list(GET piece 2 file)
    if(kind STREQUAL "music")
      set(choice --track)
    else()
      set(choice --effect)
    endif()
    set(ogg ${ATELIER_DATA_DIR}/audio/${file}.ogg)
    add_custom_command(OUTPUT ${ogg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ATELIER_DATA_DIR}/audio ${art_stamps}
      COMMAND atelier-artgen ${kind} ${choice} ${name} --out ${art_stamps}/${file}.wav
      COMMAND ${ATELIER_SOX} ${art_stamps}/${file}.wav -C 4 ${ogg}
      DEPENDS atelier-artgen
      COMMENT "Sound: ${file}" VERBATIM)
    list(APPEND art_outputs ${ogg})
  endforeach()
else()
  message(STATUS "sox not found: no music or sound effects in the data folder")
endif()

set(credits ${ATELIER_DATA_DIR}/credits.txt)
add_custom_command(OUTPUT ${credits}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/art/credits.txt ${credits}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/credits.txt VERBATIM)
list(APPEND art_outputs ${credits})

add_custom_target(atelier_art ALL DEPENDS ${art_outputs})
add_dependencies(atelier_content atelier_art)
