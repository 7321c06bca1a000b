# Two folders that each may include the other: a cycle the check must refuse.
set(PLATFORM_FOLDERS_root "")
set(PLATFORM_FOLDERS_scene root ui)
set(PLATFORM_FOLDERS_ui root scene)
set(PLATFORM_FOLDERS_app root ui)
# audio/ is missing from the table on purpose.
