# Writes the page around the linked script: run as cmake -DSOURCE=... -DOUT=... -P.
# The service worker lists every file with a hash of their contents, so a new build
# replaces the offline copy and an unchanged one keeps it.

foreach(f index.html manifest.webmanifest)
  configure_file("${SOURCE}/web/${f}" "${OUT}/${f}" COPYONLY)
endforeach()
configure_file("${SOURCE}/assets/art/app-icon.svg" "${OUT}/icon.svg" COPYONLY)

find_program(CONVERT convert REQUIRED)
foreach(size 192 512)
  if("${SOURCE}/assets/art/app-icon.svg" IS_NEWER_THAN "${OUT}/icon-${size}.png")
    execute_process(
      COMMAND "${CONVERT}" -background none -density 300 "${SOURCE}/assets/art/app-icon.svg"
        -resize ${size}x${size} "${OUT}/icon-${size}.png"
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not make icon-${size}.png")
    endif()
  endif()
endforeach()

set(files index.html fifteen-two.js fifteen-two.wasm fifteen-two.data manifest.webmanifest
  icon.svg icon-192.png icon-512.png)
set(list "")
set(all "")
foreach(f ${files})
  file(SHA256 "${OUT}/${f}" h)
  string(APPEND all "${h}")
  string(APPEND list "  './${f}',\n")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING "${version}" 0 16 FT_PAGE_VERSION)
set(FT_PAGE_FILES "  './',\n${list}")
configure_file("${SOURCE}/web/sw.js.in" "${OUT}/sw.js" @ONLY)
