# Makes a sample genome with the built tool and compares it with the checked-in example, so
# that the examples cannot drift from what `helixwright-cli sample` makes.
#   cmake -DCLI=<program> -DVERSION=v1|v2 -DEXAMPLE=<checked-in file> -DOUT=<scratch file> -P ...
execute_process(COMMAND "${CLI}" sample "--${VERSION}" -o "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "helixwright-cli sample --${VERSION} failed (${result})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${EXAMPLE}"
    RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${EXAMPLE} is not what 'helixwright-cli sample --${VERSION}' makes now. "
        "If the change is intended, regenerate it: "
        "helixwright-cli sample --${VERSION} -o examples/sample-${VERSION}.gen")
endif()
