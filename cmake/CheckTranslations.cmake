# Checks that a translation is complete: lupdate reads the editor's sources into a copy of the
# .ts file; the copy must equal the file (no text new or gone since it was last updated) and hold
# no unfinished entry. Run by CTest in script mode with LUPDATE, PROJECT_IN (the lupdate project
# description qt_add_translations writes), TS_FILE and WORK_DIR.
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(ts_name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${ts_name}")
file(COPY_FILE "${TS_FILE}" "${copy}")

# The project description names the .ts file to update: point it at the copy.
include("${PROJECT_IN}")
set(lupdate_translations "${copy}")
set(project_json "${WORK_DIR}/project.json")
set(sources_json "")
foreach(source IN LISTS lupdate_sources)
    string(APPEND sources_json "\"${source}\", ")
endforeach()
set(includes_json "")
foreach(path IN LISTS lupdate_include_paths)
    string(APPEND includes_json "\"${path}\", ")
endforeach()
string(REGEX REPLACE ", $" "" sources_json "${sources_json}")
string(REGEX REPLACE ", $" "" includes_json "${includes_json}")
file(WRITE "${project_json}" "{
  \"projectFile\": \"${lupdate_project_file}\",
  \"includePaths\": [ ${includes_json} ],
  \"sources\": [ ${sources_json} ],
  \"translations\": [ \"${copy}\" ]
}
")
execute_process(COMMAND "${LUPDATE}" -project "${project_json}" -no-obsolete -locations none
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed")
endif()
file(READ "${TS_FILE}" before)
file(READ "${copy}" after)
if(NOT before STREQUAL after)
    message(FATAL_ERROR "${ts_name} is not up to date with the sources: run "
        "`cmake --build <build> --target update_translations` and translate what it adds.")
endif()
string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${after}")
list(LENGTH unfinished count)
if(count GREATER 0)
    message(FATAL_ERROR "${ts_name} has ${count} unfinished entries.")
endif()
