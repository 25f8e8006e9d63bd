import { SettingsCard } from '../parts/settings-card';
import { PermissionMatrix } from '../../shared/members/permission-matrix';

export function PermissionsCard() {
  return (
    <SettingsCard
      title="Permissions"
      description="The policy enforced by the server for every role. Permissions are always checked server-side; this table is a reference."
      flush
    >
      <PermissionMatrix />
    </SettingsCard>
  );
}
