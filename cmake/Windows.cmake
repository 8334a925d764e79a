# The Windows library Orvo_Tintrail.ocx, cross-compiled with mingw-w64 from the core's own
# sources against the real Windows API, and its tests, which run under wine.
# Included from the top CMakeLists.txt when the target system is Windows; the Qt parts, the
# benchmarks and the Linux tests are not part of this build.

enable_language(RC)

# widl finds stdole2.tlb, which the type library imports, among Wine's Windows libraries.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(TINTRAIL_WINDOWS_BITS 64)
  set(TINTRAIL_WINE_DLLS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows CACHE PATH "stdole2.tlb")
else()
  set(TINTRAIL_WINDOWS_BITS 32)
  set(TINTRAIL_WINE_DLLS /usr/lib/i386-linux-gnu/wine/i386-windows CACHE PATH "stdole2.tlb")
endif()

# Every program and the library land in one folder, so the tests find the library beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# No mingw run-time libraries to ship or to find under wine.
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

# The raster and the window system are this project's stand-ins for GDI and USER. Here the real
# ones take their place, so a source of either in this build is an error.
function(tintrail_windows_library name folders)
  tintrail_sources(sources ${folders})
  foreach(source ${sources})
    if(source MATCHES "/platform/(raster|window)/")
      message(FATAL_ERROR "${source} is part of the Linux platform; it must not enter the "
                          "Windows build, where GDI and USER take its place")
    endif()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

tintrail_windows_library(tintrail_platform "platform" gdi32 user32)
tintrail_windows_library(tintrail_core "geometry;control;render;input;hook" tintrail_platform)
tintrail_windows_library(tintrail_pages "pages" tintrail_core)
tintrail_windows_library(tintrail_com "platform/com" tintrail_platform ole32 oleaut32 uuid)
tintrail_windows_library(tintrail_res "res" tintrail_platform)

# The type library, compiled by widl from the same description the Linux build checks; its
# header gives the interfaces and class ids to the library's module.
find_program(TINTRAIL_WIDL NAMES widl ${TINTRAIL_MINGW_TRIPLE}-widl REQUIRED)
set(TINTRAIL_WINE_IDL /usr/include/wine/wine/windows CACHE PATH "Wine's base IDL files")
set(generated ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated})
set(idl ${CMAKE_SOURCE_DIR}/res/Orvo_Tintrail.idl)
set(widl_flags -I ${TINTRAIL_WINE_IDL} -L ${TINTRAIL_WINE_DLLS} --win${TINTRAIL_WINDOWS_BITS})
# widl copies the bytes of help strings into the library, and a reader decodes them with its
# ANSI code page; so the library is compiled from a Shift-JIS (code page 932) copy, which a
# Japanese system reads back right.
find_program(TINTRAIL_ICONV iconv REQUIRED)
add_custom_command(
  OUTPUT ${generated}/Orvo_Tintrail.cp932.idl
  COMMAND ${TINTRAIL_ICONV} -f UTF-8 -t CP932 -o ${generated}/Orvo_Tintrail.cp932.idl ${idl}
  DEPENDS ${idl}
  COMMENT "Making the code page 932 copy of the type library's description")
add_custom_command(
  OUTPUT ${generated}/Orvo_Tintrail.widl.tlb ${generated}/Orvo_Tintrail_h.h
  COMMAND ${TINTRAIL_WIDL} ${widl_flags} -t -o ${generated}/Orvo_Tintrail.widl.tlb
          ${generated}/Orvo_Tintrail.cp932.idl
  COMMAND ${TINTRAIL_WIDL} ${widl_flags} -h -o ${generated}/Orvo_Tintrail_h.h ${idl}
  DEPENDS ${idl} ${generated}/Orvo_Tintrail.cp932.idl
  COMMENT "Compiling the type library")

# Wine takes the ANSI code page from the locale: programs that must read and write the
# library's help strings as a Japanese system does run under a private copy of ja_JP.UTF-8,
# made from the system's locale sources.
find_program(TINTRAIL_LOCALEDEF localedef REQUIRED)
set(TINTRAIL_LOCALES ${CMAKE_BINARY_DIR}/locale)
add_custom_command(OUTPUT ${TINTRAIL_LOCALES}/ja_JP.UTF-8/LC_CTYPE
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${TINTRAIL_LOCALES}
                   COMMAND ${TINTRAIL_LOCALEDEF} -c -i ja_JP -f UTF-8
                           ${TINTRAIL_LOCALES}/ja_JP.UTF-8 || true
                   COMMENT "Making the Japanese locale")
set(TINTRAIL_JAPANESE LOCPATH=${TINTRAIL_LOCALES} LC_ALL=ja_JP.UTF-8)

# The tests and the build's own Windows programs run under wine in a private prefix of this
# build folder.
set(TINTRAIL_WINE_EXEC ${CMAKE_SOURCE_DIR}/scripts/wine-exec.sh ${CMAKE_BINARY_DIR}/wineprefix)
# A path of this machine as wine's drive Z: shows it; Windows takes the forward slashes.
function(tintrail_windows_path out path)
  set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()

# widl takes no help strings on enumeration members; a copy of the library made through the
# system's type-library writer adds them.
add_executable(tintrail_add_member_help ${CMAKE_SOURCE_DIR}/ocx/typelib/AddMemberHelp.cpp)
target_link_libraries(tintrail_add_member_help PRIVATE ole32 oleaut32 uuid)
tintrail_windows_path(widl_tlb ${generated}/Orvo_Tintrail.widl.tlb)
tintrail_windows_path(final_tlb ${generated}/Orvo_Tintrail.tlb)
find_program(TINTRAIL_WINE wine)
if(TINTRAIL_WINE)
  add_custom_command(
    OUTPUT ${generated}/Orvo_Tintrail.tlb
    COMMAND ${CMAKE_COMMAND} -E env ${TINTRAIL_JAPANESE} ${TINTRAIL_WINE_EXEC}
            $<TARGET_FILE:tintrail_add_member_help> ${widl_tlb} ${final_tlb}
    DEPENDS tintrail_add_member_help ${generated}/Orvo_Tintrail.widl.tlb
            ${TINTRAIL_LOCALES}/ja_JP.UTF-8/LC_CTYPE
    COMMENT "Adding the help strings of the enumeration members")
else()
  message(WARNING "No wine: the type library's enumeration members get no help strings")
  add_custom_command(
    OUTPUT ${generated}/Orvo_Tintrail.tlb
    COMMAND ${CMAKE_COMMAND} -E copy ${generated}/Orvo_Tintrail.widl.tlb
            ${generated}/Orvo_Tintrail.tlb
    DEPENDS ${generated}/Orvo_Tintrail.widl.tlb)
endif()
add_custom_target(tintrail_typelib DEPENDS ${generated}/Orvo_Tintrail.tlb
                                           ${generated}/Orvo_Tintrail_h.h)

# The version of the library's files and of its installer, and its publisher, in one header
# for the resource script and the build's writers of manifests.
set(TINTRAIL_PUBLISHER "Orvo")
set(TINTRAIL_COPYRIGHT "Copyright (C) 2027 Orvo")
math(EXPR TINTRAIL_VERSION_MINOR "0${PROJECT_VERSION_MINOR}")
math(EXPR TINTRAIL_VERSION_PATCH "0${PROJECT_VERSION_PATCH}")
set(TINTRAIL_VERSION_TRIPLE "${PROJECT_VERSION_MAJOR}.${TINTRAIL_VERSION_MINOR}.${TINTRAIL_VERSION_PATCH}")
set(TINTRAIL_VERSION_QUAD "${TINTRAIL_VERSION_TRIPLE}.0")
configure_file(${CMAKE_SOURCE_DIR}/ocx/Version.h.in ${generated}/Version.h @ONLY)

# The module's code but its entry points, which the build's writer of the registration files
# links too.
tintrail_sources(ocx_sources ocx ocx/pages)
list(REMOVE_ITEM ocx_sources ${CMAKE_SOURCE_DIR}/ocx/Module.cpp)
add_library(tintrail_ocx STATIC ${ocx_sources})
add_dependencies(tintrail_ocx tintrail_typelib)
target_include_directories(tintrail_ocx PUBLIC ${generated})
target_link_libraries(tintrail_ocx PUBLIC tintrail_core tintrail_pages tintrail_com comctl32 oleacc)

add_library(Orvo_Tintrail SHARED ${CMAKE_SOURCE_DIR}/ocx/Module.cpp
                                 ${CMAKE_SOURCE_DIR}/ocx/Orvo_Tintrail.rc
                                 ${CMAKE_SOURCE_DIR}/ocx/Orvo_Tintrail.def)
set_target_properties(Orvo_Tintrail PROPERTIES PREFIX "" SUFFIX ".ocx")
# The 32-bit entry points are stdcall; the module definition exports them by their plain names.
target_link_options(Orvo_Tintrail PRIVATE -Wl,--enable-stdcall-fixup)
set_source_files_properties(${CMAKE_SOURCE_DIR}/ocx/Orvo_Tintrail.rc PROPERTIES
  OBJECT_DEPENDS "${generated}/Orvo_Tintrail.tlb")
target_link_libraries(Orvo_Tintrail PRIVATE tintrail_ocx)
include(cmake/WindowsInstall.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR ${TINTRAIL_WINE_EXEC})
enable_testing()
add_subdirectory(tests/ocx)

# Draw against its paint's own GDI calls made directly, as a ratio; scripts/bench-draw.sh runs it
# under wine. Not a test: figures, not verdicts.
add_executable(bench_draw ${CMAKE_SOURCE_DIR}/bench/ocx/bench_draw.cpp
                          ${CMAKE_SOURCE_DIR}/ocx/Guids.cpp)
add_dependencies(bench_draw tintrail_typelib Orvo_Tintrail)
target_include_directories(bench_draw PRIVATE ${generated})
target_link_libraries(bench_draw PRIVATE ole32 oleaut32 uuid gdi32 user32)
