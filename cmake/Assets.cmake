# The programs find their assets beside themselves: the files of assets/, and the fonts of the system's packages.
set(asset_folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)
file(GLOB_RECURSE shipped_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

set(fonts "")
foreach(font Manrope-Medium.ttf Manrope-SemiBold.ttf Manrope-Bold.ttf Manrope-ExtraBold.ttf MaterialIcons-Regular.ttf)
  find_file(FONT_${font} ${font} REQUIRED
            PATHS /usr/share/fonts/truetype
            PATH_SUFFIXES manrope material-design-icons-iconfont)
  list(APPEND fonts ${FONT_${font}})
endforeach()

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${asset_folder}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${asset_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_folder}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${asset_folder}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${shipped_files}
  COMMENT "Copying assets")
add_custom_target(assets DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
