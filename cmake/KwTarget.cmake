# Common settings of every target of the project: repository-rooted includes,
# the generated version header and the warning set.
function(kw_configure_target target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PRIVATE kw_warnings)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

# Sources of a folder: every .cpp and .h below it. New files are picked up when
# the build runs, so parallel work on one folder never edits a shared list.
function(kw_sources out_var folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h
       ${PROJECT_SOURCE_DIR}/${folder}/*.qrc)
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()
