# Writes a help2man include file with a COMMANDS section: the help of each command of the
# command-line tool, in the order its --help lists them.
#   cmake -DCLI=path/to/helixwright-cli -DOUT=file.h2m -P CliCommandsManSection.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE overview COMMAND_ERROR_IS_FATAL ANY)
string(FIND "${overview}" "Commands:\n" start)
string(SUBSTRING "${overview}" ${start} -1 listing)
string(FIND "${listing}" "\n\n" end)
string(SUBSTRING "${listing}" 0 ${end} listing)
string(REGEX MATCHALL "\n  [a-z-]+ " names "${listing}")
set(text "[COMMANDS]\n")
foreach(name ${names})
    string(STRIP "${name}" name)
    execute_process(COMMAND ${CLI} help ${name} OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
    # roff: a backslash is written twice, a line starting with a dot or quote is escaped, and
    # the help keeps its own line breaks.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "${help}")
    string(APPEND text ".SS ${name}\n.nf\n${help}.fi\n")
endforeach()
string(APPEND text "\n[SEE ALSO]\n.BR helixwright (1)\n")
file(WRITE ${OUT} "${text}")
