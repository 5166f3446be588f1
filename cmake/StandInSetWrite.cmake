# Writes the stand-in data set afresh for one test run:
# cmake -DDATAGEN=<datagen program> -DFOLDER=<folder> -P StandInSetWrite.cmake
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${DATAGEN} ${FOLDER} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "datagen could not write the stand-in set into ${FOLDER}")
endif()
