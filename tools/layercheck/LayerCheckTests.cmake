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

# The link side: no game library needs a symbol that only a library above it defines.
set(layer_libraries $<TARGET_FILE:trufflo_engine>)
foreach(dir ${TRUFFLO_LAYERS})
  list(APPEND layer_libraries $<TARGET_FILE:trufflo_${dir}>)
endforeach()
list(APPEND layer_libraries $<TARGET_FILE:trufflo_app_setup>)
add_test(NAME layers_link COMMAND trufflo_layercheck --libraries ${CMAKE_NM} ${layer_libraries})
# Fixture libraries: the lower one with and without a file that calls up into the upper one.
set(link_fixture ${CMAKE_SOURCE_DIR}/tools/layercheck/fixture)
add_library(layercheck_fixture_low STATIC ${link_fixture}/Low.cpp)
add_library(layercheck_fixture_low_calls_up STATIC ${link_fixture}/Low.cpp ${link_fixture}/CallsUp.cpp)
add_library(layercheck_fixture_high STATIC ${link_fixture}/High.cpp)
add_test(NAME layers_link_fixture_clean
         COMMAND trufflo_layercheck --libraries ${CMAKE_NM} $<TARGET_FILE:layercheck_fixture_low>
                 $<TARGET_FILE:layercheck_fixture_high>)
add_test(NAME layers_link_fixture_upward_fails
         COMMAND trufflo_layercheck --libraries ${CMAKE_NM}
                 $<TARGET_FILE:layercheck_fixture_low_calls_up> $<TARGET_FILE:layercheck_fixture_high>)
set_tests_properties(layers_link_fixture_upward_fails PROPERTIES WILL_FAIL TRUE)
add_test(NAME layers_link_fixture_upward_names_the_symbol
         COMMAND trufflo_layercheck --libraries ${CMAKE_NM}
                 $<TARGET_FILE:layercheck_fixture_low_calls_up> $<TARGET_FILE:layercheck_fixture_high>)
set_tests_properties(layers_link_fixture_upward_names_the_symbol PROPERTIES
  PASS_REGULAR_EXPRESSION
  "liblayercheck_fixture_low_calls_up\\.a\\(CallsUp\\.cpp\\.o\\): needs high\\(\\), defined by liblayercheck_fixture_high\\.a above it\n2 libraries checked, 1 symbols taken from above")
