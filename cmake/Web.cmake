# The browser build's libraries: SDL2 and Bullet built with emcmake into GORSAN_WEB_PREFIX
# (tools/web.sh), OpenAL and WebGL2 from the emscripten sysroot, the header-only libraries from
# the Debian packages through a folder of links (the whole of /usr/include would shadow the sysroot).
set(GORSAN_WEB_PREFIX "" CACHE PATH "Where tools/web.sh installed SDL2 and Bullet")
if(NOT EXISTS "${GORSAN_WEB_PREFIX}/include/SDL2/SDL.h" OR NOT EXISTS "${GORSAN_WEB_PREFIX}/include/bullet/btBulletDynamicsCommon.h")
  message(FATAL_ERROR "no SDL2 and Bullet for the browser in '${GORSAN_WEB_PREFIX}'; build with tools/web.sh")
endif()

set(web_headers ${PROJECT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(pair "glm;/usr/include/glm" "nlohmann;/usr/include/nlohmann" "stb;/usr/include/stb")
  list(GET pair 0 name)
  list(GET pair 1 target)
  if(NOT EXISTS ${target})
    message(FATAL_ERROR "${target} is missing (tools/web.sh installs it)")
  endif()
  file(CREATE_LINK ${target} ${web_headers}/${name} SYMBOLIC)
endforeach()

add_library(Threads::Threads INTERFACE IMPORTED)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${web_headers})

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_headers})

# The GL entry points come from the sysroot's WebGL2 library; nothing to load at run time.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)

set(web_lib ${GORSAN_WEB_PREFIX}/lib)
add_library(gorsan_bullet INTERFACE)
target_include_directories(gorsan_bullet SYSTEM INTERFACE ${GORSAN_WEB_PREFIX}/include/bullet)
target_link_libraries(gorsan_bullet INTERFACE ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a
  ${web_lib}/libLinearMath.a)

add_library(gorsan_sdl INTERFACE)
target_include_directories(gorsan_sdl SYSTEM INTERFACE ${GORSAN_WEB_PREFIX}/include ${GORSAN_WEB_PREFIX}/include/SDL2)
target_link_libraries(gorsan_sdl INTERFACE ${web_lib}/libSDL2.a)

add_library(gorsan_openal INTERFACE)
target_link_options(gorsan_openal INTERFACE -lopenal)

# Debian's stb ships its code in a shared library; here it is compiled in.
add_library(gorsan_stb STATIC ${PROJECT_SOURCE_DIR}/app/web/StbCode.c)
target_include_directories(gorsan_stb SYSTEM PUBLIC ${web_headers}/stb)

# The game catches its data-text errors; without this a throw would stop the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Standard headers the browser toolchain's library lacks, found before its own.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/app/web/compat)
