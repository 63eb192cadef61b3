# The behaviour signature against the checked-in value, on one thread and
# on two: a change to the rules or to the players' play must come with a
# new value in tests/signature.txt.
file(STRINGS ${SIGNATURE_FILE} expected LIMIT_COUNT 1)
foreach(threads 1 2)
  execute_process(COMMAND ${LAB} signature --threads ${threads}
                  OUTPUT_VARIABLE got OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tamblor-lab signature --threads ${threads} failed (${status})")
  endif()
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR
      "the behaviour signature is ${got} with --threads ${threads}, tests/signature.txt says "
      "${expected}.\nIf the rules or the players' play changed on purpose, update it with\n"
      "  build/tamblor-lab signature > tests/signature.txt\nand commit it with the change.")
  endif()
endforeach()
message(STATUS "behaviour signature ${expected} on 1 and 2 threads")
