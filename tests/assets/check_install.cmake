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
  lib/tintsmith/tintsmith lib/tintsmith/tintsmith.png lib/tessimo/tessimo-thumbnailer
  share/thumbnailers/tessimo.thumbnailer share/applications/tessimo.desktop share/applications/tintsmith.desktop
  lib/tessimo/tessimo_en.qm lib/tintsmith/tessimo_en.qm
  share/mime/packages/tessimo.xml
  share/metainfo/org.tessimo.Tessimo.metainfo.xml share/metainfo/org.tessimo.Tintsmith.metainfo.xml)
foreach(program tessimo tintsmith)
  list(APPEND expected share/icons/hicolor/scalable/apps/${program}.svg)
  foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${program}.png)
  endforeach()
endforeach()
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

foreach(program tessimo tintsmith tessimo/tessimo-thumbnailer)
  get_filename_component(program_folder "${program}" DIRECTORY)
  get_filename_component(program "${program}" NAME)
  if(NOT program_folder)
    set(program_folder ${program})
  endif()
  file(REAL_PATH "${PREFIX}/bin/${program}" real)
  file(REAL_PATH "${PREFIX}/lib/${program_folder}/${program}" folder_exe)
  if(NOT IS_SYMLINK "${PREFIX}/bin/${program}" OR NOT real STREQUAL folder_exe)
    message(FATAL_ERROR "bin/${program} does not lead to the program folder: ${real}")
  endif()
endforeach()
foreach(program tessimo tintsmith)
  file(STRINGS "${PREFIX}/share/applications/${program}.desktop" entry)
  foreach(key "Exec=${program} %f" "Icon=${program}" "Type=Application")
    if(NOT key IN_LIST entry)
      message(FATAL_ERROR "${program}.desktop lacks ${key}")
    endif()
  endforeach()
endforeach()
file(READ "${PREFIX}/share/applications/tessimo.desktop" entry)
string(FIND "${entry}" "\nMimeType=application/x-tessimo-design;\n" mime_at)
string(FIND "${entry}" "\nName[ja]=テッシモ\n" name_at)
if(mime_at EQUAL -1 OR name_at EQUAL -1)
  message(FATAL_ERROR "tessimo.desktop lacks its MimeType or its Japanese name")
endif()

# Each icon is the size its folder says.
foreach(program tessimo tintsmith)
  foreach(size 16 32 48 64 128 256)
    file(READ "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${program}.png" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 16 dimensions)  # the PNG header's width and height
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" hex_size "${hex_size}")
    string(LENGTH "${hex_size}" digits)
    math(EXPR zeros "8 - ${digits}")
    string(REPEAT "0" ${zeros} pad)
    if(NOT dimensions STREQUAL "${pad}${hex_size}${pad}${hex_size}")
      message(FATAL_ERROR "${size}x${size}/apps/${program}.png is not ${size} x ${size}: ${dimensions}")
    endif()
  endforeach()
endforeach()

# The MIME package compiles, and the database knows the design and palette types.
find_program(UPDATE_MIME update-mime-database REQUIRED)
execute_process(COMMAND ${UPDATE_MIME} "${PREFIX}/share/mime" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/share/mime/application/x-tessimo-design.xml"
   OR NOT EXISTS "${PREFIX}/share/mime/application/x-tessimo-palette.xml")
  message(FATAL_ERROR "update-mime-database does not take share/mime/packages/tessimo.xml: ${result}")
endif()
message(STATUS "install layout complete")
