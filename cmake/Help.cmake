# The help books. Their format is described in resources/help/README.md.

# Packs the pages of resources/help/`book` into `file`, a path in the program folder. With TOPICS, the book must have
# every topic that the header names (see src/shell/core/help_topics.h).
function(velquo_help_book book file)
  cmake_parse_arguments(ARG "" "TOPICS" "" ${ARGN})
  set(topics)
  if(ARG_TOPICS)
    set(topics --topics ${ARG_TOPICS})
  endif()
  set(folder ${PROJECT_SOURCE_DIR}/resources/help/${book})
  file(GLOB_RECURSE pages CONFIGURE_DEPENDS ${folder}/*.md ${folder}/*.svg)
  # The list changes when a page is removed or renamed, which no page's date would tell.
  file(CONFIGURE OUTPUT ${book}_pages.txt CONTENT "${pages}")
  add_custom_command(
    OUTPUT ${VELQUO_PROGRAM_FOLDER}/${file}
    COMMAND pack_help ${VELQUO_PROGRAM_FOLDER}/${file} ${topics} ${folder}
            "$<TARGET_PROPERTY:help_${book},GENERATED_FOLDERS>"
    DEPENDS pack_help ${pages} ${ARG_TOPICS} ${CMAKE_CURRENT_BINARY_DIR}/${book}_pages.txt
            "$<TARGET_PROPERTY:help_${book},GENERATED_STAMPS>"
    COMMAND_EXPAND_LISTS
    COMMENT "Packing ${file}")
  add_custom_target(help_${book} DEPENDS ${VELQUO_PROGRAM_FOLDER}/${file})
  add_dependencies(program_files help_${book})
  cmake_path(GET file PARENT_PATH destination)
  install(FILES ${VELQUO_PROGRAM_FOLDER}/${file} DESTINATION ./${destination})
endfunction()

# velquo_generated_help_pages(NAME COMMAND program argument... DEPENDS file...): adds pages that a program makes to
# the manual. The program gets one more argument, the empty folder under which it writes en/ and es/.
function(velquo_generated_help_pages name)
  cmake_parse_arguments(ARG "" "" "COMMAND;DEPENDS" ${ARGN})
  set(folder ${PROJECT_BINARY_DIR}/generated/help/${name})
  list(GET ARG_COMMAND 0 program)
  add_custom_command(
    OUTPUT ${folder}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${ARG_COMMAND} ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
    DEPENDS ${program} ${ARG_DEPENDS}
    COMMENT "Making the help pages ${name}")
  add_custom_target(${name} DEPENDS ${folder}.stamp)
  add_dependencies(help_manual ${name})
  set_property(TARGET help_manual APPEND PROPERTY GENERATED_FOLDERS ${folder})
  set_property(TARGET help_manual APPEND PROPERTY GENERATED_STAMPS ${folder}.stamp)
endfunction()
