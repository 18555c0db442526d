# Builds the program's dat/ folder from data/: every file gets the same relative path below
# ${KD_PROGRAM_DIR}/dat. kdcrypt decides per file whether it is enciphered (text sources)
# or copied. One command per file, so that a build redoes only the files that changed
# (or all of them when kdcrypt itself changed). Texts are enciphered with kdcrypt's default
# key, the default of the setting [General] textschluessel.

set(KD_DATA_SOURCE_DIR ${CMAKE_SOURCE_DIR}/data)
set(KD_DATA_OUTPUT_DIR ${KD_PROGRAM_DIR}/dat)

file(GLOB_RECURSE KD_DATA_FILES CONFIGURE_DEPENDS RELATIVE ${KD_DATA_SOURCE_DIR}
     ${KD_DATA_SOURCE_DIR}/*)

set(KD_DATA_OUTPUTS)
# The personalities list becomes a locked person database of its own tool.
list(REMOVE_ITEM KD_DATA_FILES personen.csv)
add_custom_command(
    OUTPUT ${KD_DATA_OUTPUT_DIR}/personen.kdf
    COMMAND kdpersonen ${KD_DATA_SOURCE_DIR}/personen.csv ${KD_DATA_OUTPUT_DIR}/personen.kdf
    DEPENDS ${KD_DATA_SOURCE_DIR}/personen.csv kdpersonen
    COMMENT "dat/personen.kdf"
    VERBATIM)
list(APPEND KD_DATA_OUTPUTS ${KD_DATA_OUTPUT_DIR}/personen.kdf)
foreach(relative IN LISTS KD_DATA_FILES)
    set(output ${KD_DATA_OUTPUT_DIR}/${relative})
    add_custom_command(
        OUTPUT ${output}
        COMMAND kdcrypt build ${KD_DATA_SOURCE_DIR} ${KD_DATA_OUTPUT_DIR} ${relative}
        DEPENDS ${KD_DATA_SOURCE_DIR}/${relative} kdcrypt
        COMMENT "dat/${relative}"
        VERBATIM)
    list(APPEND KD_DATA_OUTPUTS ${output})
endforeach()

add_custom_target(kd_data ALL DEPENDS ${KD_DATA_OUTPUTS})
