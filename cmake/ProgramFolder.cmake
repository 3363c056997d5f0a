# The build lays the program folder out in build/PRESET/program, where the program can be run as it is and where the
# tests find its files. Installing copies it.

set(VELQUO_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/program)
file(MAKE_DIRECTORY ${VELQUO_PROGRAM_FOLDER}/datos)

# Everything in the program folder but the program itself. Whatever makes such a file adds its target to this one.
add_custom_target(program_files ALL)

# velquo_database(FILE_NAME TABLE CSV): an SQLite file of the program folder, with one table made from a CSV file.
function(velquo_database file_name table csv)
  set(database ${VELQUO_PROGRAM_FOLDER}/${file_name})
  cmake_path(ABSOLUTE_PATH csv)
  add_custom_command(
    OUTPUT ${database}
    COMMAND make_database ${database} ${table} ${csv}
    DEPENDS make_database ${csv}
    COMMENT "Making the database ${file_name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER database_${file_name} target)
  add_custom_target(${target} DEPENDS ${database})
  add_dependencies(program_files ${target})
  install(FILES ${database} DESTINATION .)
endfunction()
