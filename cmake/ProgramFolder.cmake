# The build lays the program folder out in build/PRESET/program, where the program can be run as it is and where the
# tests find its files. Installing copies it.

set(VELQUO_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/program)
file(MAKE_DIRECTORY ${VELQUO_PROGRAM_FOLDER}/datos)

# Everything in the program folder but the program itself. Whatever makes such a file adds its target to this one.
add_custom_target(program_files ALL)
