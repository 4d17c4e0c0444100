# The page: hoopsrun.js + hoopsrun.wasm + hoopsrun.data (the assets and fonts), and the
# page's own files, in HOOPS_WEB_OUT.
set(HOOPS_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "where the page is written")
set(HOOPS_FONTS /usr/share/fonts/truetype/dejavu)
target_link_options(hoopsrun PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=0 -sMODULARIZE=0 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,IDBFS -sFORCE_FILESYSTEM=1 -lidbfs.js
  # htons and ntohs: the C library's socket layer needs them kept (the network probe).
  -sEXPORTED_FUNCTIONS=_main,_hoops_dump,_hoops_run,_hoops_back,_hoops_storage_copied,_hoops_flush,_htons,_ntohs
  # SDL's audio on Web Audio calls these from its inline JavaScript.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${HOOPS_FONTS}/DejaVuSans.ttf@${HOOPS_FONTS}/DejaVuSans.ttf"
  "SHELL:--preload-file ${HOOPS_FONTS}/DejaVuSans-Bold.ttf@${HOOPS_FONTS}/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file *.md")
set_target_properties(hoopsrun PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${HOOPS_WEB_OUT})
file(GLOB HOOPS_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_target(hoops_page ALL COMMAND ${CMAKE_COMMAND} -E copy ${HOOPS_PAGE_FILES} ${HOOPS_WEB_OUT}
  DEPENDS hoopsrun)
