# The browser build (emcmake cmake ... -DTRIPEAKS_WEB_DEPS=DIR, as scripts/web does it).
# The host's /usr/include never comes onto the include path: the libraries the game needs
# come from a folder that scripts/web prepares:
#   DIR/include/nlohmann/    nlohmann-json's headers (header-only)
#   DIR/openssl/             Debian's OpenSSL source, configured for emcc; only its AES
#                            block code is compiled (records/AesCbcPortable.cpp uses it)
set(TRIPEAKS_WEB_DEPS "" CACHE PATH "Folder with the browser build's libraries (see cmake/Web.cmake)")
if(NOT IS_DIRECTORY "${TRIPEAKS_WEB_DEPS}/include/nlohmann" OR
   NOT IS_DIRECTORY "${TRIPEAKS_WEB_DEPS}/openssl/crypto/aes")
  message(FATAL_ERROR "TRIPEAKS_WEB_DEPS must name the folder scripts/web prepares")
endif()
set(TRIPEAKS_WINDOW OFF CACHE BOOL "" FORCE)
set(TRIPEAKS_TESTS OFF CACHE BOOL "" FORCE)
set(TRIPEAKS_BENCH OFF CACHE BOOL "" FORCE)
enable_language(C)

add_library(web_nlohmann_json INTERFACE)
target_include_directories(web_nlohmann_json SYSTEM INTERFACE ${TRIPEAKS_WEB_DEPS}/include)
add_library(nlohmann_json::nlohmann_json ALIAS web_nlohmann_json)

set(openssl ${TRIPEAKS_WEB_DEPS}/openssl)
add_library(web_openssl_aes STATIC ${openssl}/crypto/aes/aes_core.c)
target_include_directories(web_openssl_aes SYSTEM PUBLIC ${openssl}/include)
target_include_directories(web_openssl_aes PRIVATE ${openssl})
# Not our code: its own warnings are not ours to fix.
target_compile_options(web_openssl_aes PRIVATE -w)
target_compile_definitions(web_openssl_aes PUBLIC TRIPEAKS_PORTABLE_AES=1)
add_library(OpenSSL::Crypto ALIAS web_openssl_aes)

# The toolchain's libc++ has only <experimental/coroutine> (see platform/Coroutine.h), whose
# use clang reports as deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The game throws and catches (a damaged save file, a cipher failure): WebAssembly's own
# exceptions, which every current browser runs, cost far less than emscripten's JS ones.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
