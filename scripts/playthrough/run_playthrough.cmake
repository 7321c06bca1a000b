# Runs the atelier executable headless, in English, over several scripts in turn, all on one data folder, as
# a player who quits and starts the game again. Fails at the first run that does not exit 0.
# -DEXE -DWORK -DSCRIPTS (separated by |) [-DCONTENT data folder, used when it exists]
# [-DEXTRA more atelier options for every run, separated by |, e.g. --ads|instant]
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "|" ";" scripts "${SCRIPTS}")
set(content_args "")
if(CONTENT AND IS_DIRECTORY "${CONTENT}")
  set(content_args --content-dir "${CONTENT}")
endif()
string(REPLACE "|" ";" extra_args "${EXTRA}")
set(run 0)
foreach(script IN LISTS scripts)
  math(EXPR run "${run} + 1")
  execute_process(COMMAND "${EXE}" --headless --draw read --lang en ${content_args} --data-dir "${WORK}/data" ${extra_args} --script "${script}"
                  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    set(log "")
    if(EXISTS "${WORK}/data/atelier.log")
      file(READ "${WORK}/data/atelier.log" log)
    endif()
    message(FATAL_ERROR "run ${run} (${script}) exited with ${code}\n--- stdout\n${out}--- stderr\n${err}--- log\n${log}")
  endif()
endforeach()
