# The library as its users install it: the side-by-side component manifest beside the library
# in bin/, and the installer (the target msi), both written from the library's one description
# of what it registers. Included from Windows.cmake.

if(TINTRAIL_WINDOWS_BITS EQUAL 64)
  set(TINTRAIL_ASSEMBLY_ARCH amd64)
  set(TINTRAIL_MSI_ARCH x64)
  # One upgrade code for each architecture, the same for every version, so a later version
  # replaces an earlier one while the 32-bit and the 64-bit library can both be installed.
  set(TINTRAIL_UPGRADE_CODE b7403e42-35cc-450f-86ee-ebc365057237)
else()
  set(TINTRAIL_ASSEMBLY_ARCH x86)
  set(TINTRAIL_MSI_ARCH x86)
  set(TINTRAIL_UPGRADE_CODE 4e20cb6d-19da-4d69-803f-b142bece754c)
endif()

file(GLOB install_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ocx/install/*.cpp)
add_executable(tintrail_write_registration ${install_sources})
target_link_libraries(tintrail_write_registration PRIVATE tintrail_ocx)

set(bin ${CMAKE_BINARY_DIR}/bin)
tintrail_windows_path(tlb_path ${generated}/Orvo_Tintrail.tlb)
tintrail_windows_path(manifest_path ${bin}/Orvo_Tintrail.manifest)
tintrail_windows_path(rows_path ${generated}/registry.wxi)
if(TINTRAIL_WINE)
  add_custom_command(
    OUTPUT ${bin}/Orvo_Tintrail.manifest
    COMMAND ${TINTRAIL_WINE_EXEC} $<TARGET_FILE:tintrail_write_registration> manifest
            ${tlb_path} ${manifest_path} ${TINTRAIL_ASSEMBLY_ARCH} ${TINTRAIL_VERSION_QUAD}
    DEPENDS tintrail_write_registration ${generated}/Orvo_Tintrail.tlb
    COMMENT "Writing the side-by-side manifest of the library")
  tintrail_windows_path(shared_rows_path ${generated}/registry-shared.wxi)
  add_custom_command(
    OUTPUT ${generated}/registry.wxi ${generated}/registry-shared.wxi
    COMMAND ${TINTRAIL_WINE_EXEC} $<TARGET_FILE:tintrail_write_registration> installer
            ${tlb_path} ${rows_path} Orvo_Tintrail.ocx
    COMMAND ${TINTRAIL_WINE_EXEC} $<TARGET_FILE:tintrail_write_registration> installer-shared
            ${tlb_path} ${shared_rows_path} Orvo_Tintrail.ocx
    DEPENDS tintrail_write_registration ${generated}/Orvo_Tintrail.tlb
    COMMENT "Writing the installer's registry rows")
  add_custom_target(tintrail_manifest ALL DEPENDS ${bin}/Orvo_Tintrail.manifest)
else()
  message(WARNING "No wine: no side-by-side manifest and no installer")
  return()
endif()

find_program(TINTRAIL_WIXL wixl)
if(NOT TINTRAIL_WIXL)
  message(WARNING "No wixl (scripts/setup.sh): no installer")
  return()
endif()
set(TINTRAIL_WXS ${CMAKE_SOURCE_DIR}/ocx/install/Orvo_Tintrail.wxs)
# The installer of the library at a version, as the file out.
function(tintrail_msi out version)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${TINTRAIL_WIXL} -a ${TINTRAIL_MSI_ARCH} -I ${generated} -D Version=${version}
            -D Arch=${TINTRAIL_MSI_ARCH} -D UpgradeCode=${TINTRAIL_UPGRADE_CODE}
            -D Publisher=${TINTRAIL_PUBLISHER} -o ${out} ${TINTRAIL_WXS}
    WORKING_DIRECTORY ${bin}
    DEPENDS ${TINTRAIL_WXS} ${generated}/registry.wxi ${generated}/registry-shared.wxi
            ${bin}/Orvo_Tintrail.manifest
            Orvo_Tintrail
    COMMENT "Making the installer ${out}")
endfunction()

set(TINTRAIL_MSI ${bin}/Orvo_Tintrail-${PROJECT_VERSION}-${TINTRAIL_MSI_ARCH}.msi)
tintrail_msi(${TINTRAIL_MSI} ${TINTRAIL_VERSION_TRIPLE})
add_custom_target(msi ALL DEPENDS ${TINTRAIL_MSI})
# The tests install a later version over it, which must replace it.
math(EXPR next_patch "${TINTRAIL_VERSION_PATCH} + 1")
set(TINTRAIL_MSI_NEXT ${CMAKE_BINARY_DIR}/tests/Orvo_Tintrail-next-${TINTRAIL_MSI_ARCH}.msi)
tintrail_msi(${TINTRAIL_MSI_NEXT}
             ${PROJECT_VERSION_MAJOR}.${TINTRAIL_VERSION_MINOR}.${next_patch})
add_custom_target(tintrail_msi_next ALL DEPENDS ${TINTRAIL_MSI_NEXT})
