# tw_add_test(NAME SOURCES ... LIBS ... [GUI])
# GUI suites get a main that starts an offscreen QApplication; without Qt (the
# Windows build of the pure libraries) they are left out.

# The Windows build runs its suites under Wine, in a prefix of its own that is
# made once before them.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(TW_TEST_ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all")
  add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
  set_tests_properties(wine_prefix PROPERTIES ENVIRONMENT "${TW_TEST_ENVIRONMENT}" FIXTURES_SETUP wine)
endif()

function(tw_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(T_GUI AND NOT TARNWELL_WITH_QT)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE tw_test_gui_main tw_test_support)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main tw_test_files)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${TW_TEST_ENVIRONMENT}")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()
