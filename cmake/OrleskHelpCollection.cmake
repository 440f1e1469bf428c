# Run at build time by orlesk_help_collection: compiles a help project into
# its compressed pages and the collection that registers them. A page the
# project lists but the folder lacks, or any other complaint of the
# generator, fails the build rather than leave a help without its page.
#   cmake -DGENERATOR=<qhelpgenerator> -DPROJECT=<x.qhp> -DCOLLECTION=<x.qhcp>
#         -DPAGES=<x.qch> -DOUT=<x.qhc> -DRUNTIME=<folder> -P OrleskHelpCollection.cmake
file(MAKE_DIRECTORY ${RUNTIME})
file(CHMOD ${RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} ${RUNTIME})
file(REMOVE ${PAGES} ${OUT})
execute_process(COMMAND ${GENERATOR} -s ${PROJECT} -o ${PAGES}
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR said MATCHES "Warning|Error")
  file(REMOVE ${PAGES})
  message(FATAL_ERROR "${PROJECT}:\n${said}")
endif()
# The collection step only reports its progress; it is kept quiet unless it fails.
execute_process(COMMAND ${GENERATOR} -s ${COLLECTION} -o ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  file(REMOVE ${PAGES} ${OUT})
  message(FATAL_ERROR "${COLLECTION}:\n${said}")
endif()
