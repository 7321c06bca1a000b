# Which folders of the engine may include which. The engine is one library, so the build cannot
# stop one folder from including another; the include_graph test (cmake/check_includes.cmake)
# holds every include to this table and the table to having no cycle. The files directly in
# platform/ (the log) are "root": every folder may include them, and they include no folder.
#
# Lower layers first. Adding an edge is fine as long as no cycle forms; a folder that would need
# one the other way round shows that something sits in the wrong folder.
set(PLATFORM_FOLDERS_root "")
set(PLATFORM_FOLDERS_math "")
set(PLATFORM_FOLDERS_fs root)
set(PLATFORM_FOLDERS_bundle root fs)
set(PLATFORM_FOLDERS_render root math bundle)
set(PLATFORM_FOLDERS_input root math)
set(PLATFORM_FOLDERS_text root fs math render)
set(PLATFORM_FOLDERS_audio root fs)
set(PLATFORM_FOLDERS_scene root math render)
set(PLATFORM_FOLDERS_time root scene)
set(PLATFORM_FOLDERS_tween root math scene time)
set(PLATFORM_FOLDERS_ui root math input render text scene time tween)
set(PLATFORM_FOLDERS_layout root math fs render scene ui)
set(PLATFORM_FOLDERS_backend root math input render)
set(PLATFORM_FOLDERS_app root math fs bundle input render text audio scene time tween ui layout backend)
set(PLATFORM_FOLDERS_script root math fs bundle input render scene time ui app)
