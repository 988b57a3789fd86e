# The desktop tests (tests/desktop) drive the program's own parts: link the app library and
# tell them where msgfmt is, once the test targets exist.
function(trufflo_desktop_link_tests)
  if(TARGET test_desktop)
    target_link_libraries(test_desktop PRIVATE trufflo_app)
    target_compile_definitions(test_desktop PRIVATE TRUFFLO_MSGFMT="${TRUFFLO_MSGFMT}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL trufflo_desktop_link_tests)
