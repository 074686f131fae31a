cmake_minimum_required(VERSION 3.25)
# Installs BUILD_DIR into a fresh PREFIX and checks what a desktop needs.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  lib/tessimo/tessimo lib/tessimo/tessimo.png lib/tessimo/palette00.txt lib/tessimo/palette03.txt
  lib/tessimo/pic/ch.bmp lib/tessimo/pic/bg.bmp
  lib/tintsmith/tintsmith lib/tintsmith/tintsmith.png
  share/applications/tessimo.desktop share/applications/tintsmith.desktop
  share/icons/hicolor/64x64/apps/tessimo.png share/icons/hicolor/64x64/apps/tintsmith.png)
foreach(i RANGE 0 18)
  string(LENGTH "${i}" digits)
  if(digits EQUAL 1)
    set(i "0${i}")
  endif()
  list(APPEND expected lib/tessimo/pic/${i}.bmp)
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

foreach(program tessimo tintsmith)
  file(REAL_PATH "${PREFIX}/bin/${program}" real)
  file(REAL_PATH "${PREFIX}/lib/${program}/${program}" folder_exe)
  if(NOT IS_SYMLINK "${PREFIX}/bin/${program}" OR NOT real STREQUAL folder_exe)
    message(FATAL_ERROR "bin/${program} does not lead to the program folder: ${real}")
  endif()
  file(STRINGS "${PREFIX}/share/applications/${program}.desktop" entry)
  foreach(key "Exec=${program}" "Icon=${program}" "Type=Application")
    if(NOT key IN_LIST entry)
      message(FATAL_ERROR "${program}.desktop lacks ${key}")
    endif()
  endforeach()
endforeach()
message(STATUS "install layout complete")
