# Run by `cmake --install`: copies the suite's pictures and sounds by name,
# the files the asset generator lists as made (SUITE_ASSET_LISTS), from the
# staged suite folder (SUITE_DIR). Nothing else of the staged tree is copied:
# the files a run leaves there (the player's name, answers, high scores)
# never reach the pupils.
foreach(list IN LISTS SUITE_ASSET_LISTS)
  if(NOT EXISTS "${list}")
    continue()
  endif()
  file(STRINGS "${list}" names)
  foreach(name IN LISTS names)
    get_filename_component(folder "${name}" DIRECTORY)
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${folder}" TYPE FILE FILES "${SUITE_DIR}/${name}")
  endforeach()
endforeach()
