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

install(DIRECTORY DESTINATION datos)

# Sounds.
set(sound_folder ${VELQUO_PROGRAM_FOLDER}/mmedia)
set(sound_files bip hey ooh pato tic info manager exit alarma1 alarma2 alarma3 alarma4 alarma5)
list(TRANSFORM sound_files REPLACE ".+" "${sound_folder}/\\0.wav")
set(users_sound ${sound_folder}/alarma6.wav)
add_custom_command(
  OUTPUT ${sound_files} ${users_sound}
  COMMAND make_sounds ${sound_folder}
  DEPENDS make_sounds
  COMMENT "Making the sounds")
add_custom_target(sounds DEPENDS ${sound_files} ${users_sound})
add_dependencies(program_files sounds)
install(FILES ${sound_files} DESTINATION mmedia)
# The user may have put a sound of their own in its place.
install(CODE "
  if(NOT EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/mmedia/alarma6.wav\")
    file(INSTALL \"${users_sound}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/mmedia\")
  endif()")

# Fonts: free ones of the system, each with the licence of its package.
function(velquo_ship_font name source package)
  find_file(font_of_${name} ${source} PATHS /usr/share/fonts/truetype NO_DEFAULT_PATH REQUIRED)
  find_file(licence_of_${name} ${package}/copyright PATHS /usr/share/doc NO_DEFAULT_PATH REQUIRED)
  configure_file(${font_of_${name}} ${VELQUO_PROGRAM_FOLDER}/fonts/${name}.ttf COPYONLY)
  configure_file(${licence_of_${name}} ${VELQUO_PROGRAM_FOLDER}/fonts/${name}-licence.txt COPYONLY)
endfunction()
velquo_ship_font(LCDfont dseg/DSEG7Classic-Bold.ttf fonts-dseg)
# These two have the mathematical signs and the arrows that Liberation Sans lacks.
velquo_ship_font(Roda dejavu/DejaVuSans.ttf fonts-dejavu-core)
velquo_ship_font(webdings dejavu/DejaVuSansMono.ttf fonts-dejavu-core)
install(DIRECTORY ${VELQUO_PROGRAM_FOLDER}/fonts DESTINATION .)
