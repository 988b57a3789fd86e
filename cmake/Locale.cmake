# Message catalogues: po/<lang>.po compiled by msgfmt into the generated data's
# locale/<lang>/LC_MESSAGES/trufflo.mo at build time (installed with the data).

find_program(TRUFFLO_MSGFMT msgfmt REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS TRUFFLO_LANGUAGES REGEX "^[a-z]")
set(catalogues)
foreach(lang ${TRUFFLO_LANGUAGES})
  set(po ${CMAKE_SOURCE_DIR}/po/${lang}.po)
  set(mo ${TRUFFLO_GENERATED_DIR}/locale/${lang}/LC_MESSAGES/trufflo.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TRUFFLO_GENERATED_DIR}/locale/${lang}/LC_MESSAGES
    COMMAND ${TRUFFLO_MSGFMT} --check-format --check-domain -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} message catalogue"
    VERBATIM)
  list(APPEND catalogues ${mo})
endforeach()
add_custom_target(trufflo_catalogues DEPENDS ${catalogues})
add_dependencies(trufflo_assets trufflo_catalogues)
