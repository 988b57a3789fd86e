# The include check of the layer order, on the real tree and on fixture trees (tests/data/layercheck).
set(layercheck_fixtures ${CMAKE_SOURCE_DIR}/tests/data/layercheck)
add_test(NAME layers COMMAND trufflo_layercheck ${CMAKE_SOURCE_DIR})
# A tree without upward includes passes.
add_test(NAME layers_fixture_clean
         COMMAND trufflo_layercheck ${layercheck_fixtures}/clean ${layercheck_fixtures}/layers.txt)
# A planted upward include and an include into app/ fail the check ...
add_test(NAME layers_fixture_upward_fails
         COMMAND trufflo_layercheck ${layercheck_fixtures}/upward ${layercheck_fixtures}/layers.txt)
set_tests_properties(layers_fixture_upward_fails PROPERTIES WILL_FAIL TRUE)
# ... naming each file and line, and nothing else.
add_test(NAME layers_fixture_upward_names_lines
         COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:trufflo_layercheck>
                 -DROOT=${layercheck_fixtures}/upward -DLAYERS=${layercheck_fixtures}/layers.txt
                 -P ${CMAKE_SOURCE_DIR}/tools/layercheck/expect_upward.cmake)
# A broken order file is an error of its own (exit 2), not a pass.
add_test(NAME layers_missing_order_file
         COMMAND trufflo_layercheck ${layercheck_fixtures}/clean ${layercheck_fixtures}/none.txt)
set_tests_properties(layers_missing_order_file PROPERTIES WILL_FAIL TRUE)
