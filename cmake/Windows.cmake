# Windows programs: the icon and a version resource in each installed .exe, and the game's
# window program built for the GUI subsystem (no console window when it is double-clicked).

# The icon file, made from the committed PNG pictures (an .ico may hold PNG images).
find_program(HV_MAGICK NAMES convert magick REQUIRED)
set(HV_ICO ${CMAKE_BINARY_DIR}/windows/halvenrook.ico)
add_custom_command(
  OUTPUT ${HV_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows
  COMMAND ${HV_MAGICK} ${PROJECT_SOURCE_DIR}/data/icons/halvenrook-256.png
          ${PROJECT_SOURCE_DIR}/data/icons/halvenrook-128.png
          ${PROJECT_SOURCE_DIR}/data/icons/halvenrook-48.png
          ( -clone 2 -resize 32x32 ) ( -clone 2 -resize 16x16 ) ${HV_ICO}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/icons/halvenrook-256.png
          ${PROJECT_SOURCE_DIR}/data/icons/halvenrook-128.png
          ${PROJECT_SOURCE_DIR}/data/icons/halvenrook-48.png
  COMMENT "Making halvenrook.ico"
  VERBATIM)
add_custom_target(hv_windows_icon DEPENDS ${HV_ICO})

# hv_windows_resources(<target> <description>): icon and version resource for <target>.
function(hv_windows_resources target description)
  set(HV_RC_NAME ${target})
  set(HV_RC_DESCRIPTION ${description})
  set(HV_RC_ICON ${HV_ICO})
  string(REPLACE "." "," HV_RC_VERSION_COMMAS "${PROJECT_VERSION}")
  set(rc ${CMAKE_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${HV_ICO})
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} hv_windows_icon)
endfunction()

if(TARGET halvenrook)
  hv_windows_resources(halvenrook "Halvenrook")
  target_link_options(halvenrook PRIVATE -mwindows)
endif()
if(TARGET halvenrook-mkdemo)
  hv_windows_resources(halvenrook-mkdemo "Halvenrook demo game generator")
endif()
if(TARGET halvenrook-assets)
  hv_windows_resources(halvenrook-assets "Halvenrook game file tool")
endif()
