# sc_add_present_subdirs(dir...): adds each listed subdirectory that has a CMakeLists.txt.
function(sc_add_present_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
