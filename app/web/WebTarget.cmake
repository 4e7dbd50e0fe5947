# The browser build of the program: gorsan.js, gorsan.wasm and gorsan.data (the data texts and
# the fonts) beside our own page in GORSAN_WEB_SITE, ready for any static file server.
set(GORSAN_WEB_SITE ${PROJECT_BINARY_DIR}/site CACHE PATH "Where the page and the program go")
set(GORSAN_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "The DejaVu fonts packed with the data")

target_sources(gorsan_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WebPlatform.cpp)

add_executable(gorsan ${CMAKE_CURRENT_LIST_DIR}/WebMain.cpp)
target_link_libraries(gorsan PRIVATE gorsan_app)
set_target_properties(gorsan PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GORSAN_WEB_SITE} SUFFIX .js)
set(web_pre_js ${CMAKE_CURRENT_LIST_DIR}/pre.js)
target_link_options(gorsan PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=[callMain,FS]"
  "SHELL:--pre-js ${web_pre_js}"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content/data@/gorsan/data"
  "SHELL:--preload-file ${GORSAN_FONT_DIR}/DejaVuSans.ttf@/gorsan/data/Fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${GORSAN_FONT_DIR}/DejaVuSans-Bold.ttf@/gorsan/data/Fonts/DejaVuSans-Bold.ttf")
# The packed data and the page follow their sources.
file(GLOB_RECURSE web_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/data/*)
set_property(TARGET gorsan APPEND PROPERTY LINK_DEPENDS ${web_pre_js} ${web_data})
add_custom_command(TARGET gorsan POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_LIST_DIR}/index.html ${GORSAN_WEB_SITE}/index.html)
