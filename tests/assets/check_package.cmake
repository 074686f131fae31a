cmake_minimum_required(VERSION 3.25)
# Makes the Debian package of BUILD_DIR in OUT and checks its files and control fields.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B "${OUT}" --config "${BUILD_DIR}/CPackConfig.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${OUT}/*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB failed (${result}):\n${output}")
endif()

execute_process(COMMAND dpkg-deb -c ${packages} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed: ${result}")
endif()
set(expected
  "./usr/bin/tessimo -> ../lib/tessimo/tessimo" "./usr/bin/tintsmith -> ../lib/tintsmith/tintsmith"
  ./usr/lib/tessimo/tessimo ./usr/lib/tessimo/palette00.txt ./usr/lib/tessimo/pic/18.bmp ./usr/lib/tessimo/pic/bg.bmp
  ./usr/lib/tintsmith/tintsmith ./usr/lib/tintsmith/tintsmith.png
  ./usr/lib/tessimo/tessimo_en.qm ./usr/lib/tintsmith/tessimo_en.qm
  ./usr/share/applications/tessimo.desktop ./usr/share/applications/tintsmith.desktop
  ./usr/share/mime/packages/tessimo.xml ./usr/share/thumbnailers/tessimo.thumbnailer
  "./usr/bin/tessimo-thumbnailer -> ../lib/tessimo/tessimo-thumbnailer" ./usr/lib/tessimo/tessimo-thumbnailer
  ./usr/share/metainfo/org.tessimo.Tessimo.metainfo.xml ./usr/share/metainfo/org.tessimo.Tintsmith.metainfo.xml
  ./usr/share/icons/hicolor/16x16/apps/tessimo.png ./usr/share/icons/hicolor/256x256/apps/tintsmith.png
  ./usr/share/icons/hicolor/scalable/apps/tessimo.svg
  ./usr/share/doc/tessimo/copyright ./usr/share/doc/tessimo/changelog.Debian.gz)
foreach(f IN LISTS expected)
  string(FIND "${listing}" " ${f}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${f}:\n${listing}")
  endif()
endforeach()
# Nothing of the build or the tests comes along.
foreach(stray "_test" "/include/" "build")
  string(FIND "${listing}" "${stray}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the package holds ${stray}:\n${listing}")
  endif()
endforeach()

function(field name out)
  execute_process(COMMAND dpkg-deb -f ${packages} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
field(Package package)
field(Version version)
field(Architecture architecture)
field(Depends depends)
field(Maintainer maintainer)
field(Description description)
field(Homepage homepage)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT package STREQUAL "tessimo" OR NOT version STREQUAL "${VERSION}-${RELEASE}" OR NOT architecture STREQUAL machine
   OR maintainer STREQUAL "" OR description STREQUAL "")
  message(FATAL_ERROR "control fields: ${package} ${version} ${architecture} '${maintainer}' '${description}'")
endif()
# The libraries come from dpkg-shlibdeps, with versions.
foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6)
  if(NOT depends MATCHES "(^|, )${library} \\(>= [0-9]")
    message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
  endif()
endforeach()
# Qt's Japanese texts and the Japanese font come along.
foreach(dependency "qt6-translations-l10n" "fonts-ipafont-gothic | fonts-japanese-gothic")
  string(FIND ", ${depends}, " ", ${dependency}, " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()
# The maintainer and the homepage are the builder's (a placeholder at .invalid
# while unset), never a made-up host.
if(maintainer MATCHES "@localhost" OR NOT maintainer MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "Maintainer: ${maintainer}")
endif()
if(NOT homepage STREQUAL "${HOMEPAGE}")
  message(FATAL_ERROR "Homepage is '${homepage}', not '${HOMEPAGE}'")
endif()

# The copyright file is in the machine-readable format, and the changelog's
# entry is this version's, signed by the maintainer.
execute_process(COMMAND dpkg-deb -x ${packages} "${OUT}/root" RESULT_VARIABLE result)
file(READ "${OUT}/root/usr/share/doc/tessimo/copyright" copyright)
if(NOT result EQUAL 0 OR NOT copyright MATCHES
   "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n.*\nFiles: \\*\nCopyright: [^\n]+\nLicense: [^\n]+\n [^\n]")
  message(FATAL_ERROR "copyright:\n${copyright}")
endif()
execute_process(COMMAND gzip -dc "${OUT}/root/usr/share/doc/tessimo/changelog.Debian.gz"
  OUTPUT_VARIABLE changelog RESULT_VARIABLE result)
string(FIND "${changelog}" "tessimo (${VERSION}-${RELEASE}) " entry_at)
string(FIND "${changelog}" "\n -- ${maintainer}  " signed_at)
if(NOT result EQUAL 0 OR NOT entry_at EQUAL 0 OR signed_at EQUAL -1)
  message(FATAL_ERROR "changelog.Debian.gz:\n${changelog}")
endif()

# The thumbnailer entry is for the design type, and its Exec program is the
# package's, taking the size, the input and the output.
file(STRINGS "${OUT}/root/usr/share/thumbnailers/tessimo.thumbnailer" thumbnailer)
list(FILTER thumbnailer INCLUDE REGEX "^(Exec|MimeType|TryExec)=")
if(NOT thumbnailer STREQUAL "TryExec=tessimo-thumbnailer;Exec=tessimo-thumbnailer -s %s %i %o;MimeType=application/x-tessimo-design;")
  message(FATAL_ERROR "tessimo.thumbnailer: ${thumbnailer}")
endif()
string(REPEAT "7," 31 row)
string(REPEAT "${row}7\r\n" 32 cells)
file(WRITE "${OUT}/design.tsm" "0\r\n${cells}")
execute_process(COMMAND "${OUT}/root/usr/bin/tessimo-thumbnailer" -s 64 "${OUT}/design.tsm" "${OUT}/thumbnail.png"
  RESULT_VARIABLE result ERROR_VARIABLE said)
file(READ "${OUT}/thumbnail.png" header LIMIT 24 HEX)
if(NOT result EQUAL 0 OR NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000004000000040")
  message(FATAL_ERROR "the packaged thumbnailer made no 64 x 64 PNG (${result}): ${said} ${header}")
endif()
execute_process(COMMAND "${OUT}/root/usr/bin/tessimo-thumbnailer" -s 64 "${OUT}/root/usr/share/doc/tessimo/copyright"
  "${OUT}/none.png" RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 1 OR EXISTS "${OUT}/none.png")
  message(FATAL_ERROR "the packaged thumbnailer took a file that is no design (${result}): ${said}")
endif()

# lintian finds no error (its warnings, e.g. the lack of manual pages, stay).
find_program(LINTIAN lintian REQUIRED)
execute_process(COMMAND ${LINTIAN} --fail-on error --tag-display-limit 0 ${packages}
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian (${result}):\n${report}")
endif()
message(STATUS "package complete: ${packages}\n${report}")
