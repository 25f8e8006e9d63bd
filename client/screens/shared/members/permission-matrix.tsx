import { Check, X } from 'lucide-react';
import { hasPermission, PERMISSION_GROUPS, Role } from '../../../core/vocabulary';
import {
  cx,
  DataCell,
  DataGroup,
  DataRow,
  DataRowHeader,
  DataTable,
  Tooltip,
  type DataColumn,
} from '../../../kit';

const COLUMNS: readonly DataColumn[] = [
  { label: 'Permission' },
  ...Role.values.map((role) => ({ label: Role.label(role), align: 'center' as const })),
];

/** Which role holds which permission, as the server enforces it. */
export function PermissionMatrix() {
  return (
    <DataTable caption="Role by permission matrix" columns={COLUMNS} minWidth={720} compact grouped>
      {PERMISSION_GROUPS.map((group) => (
        <DataGroup key={group.label} label={group.label}>
          {group.permissions.map((permission) => (
            <DataRow key={permission}>
              <DataRowHeader className="font-mono text-sm text-fg-2">{permission}</DataRowHeader>
              {Role.values.map((role) => {
                const held = hasPermission(role, permission);
                const label = Role.label(role);
                return (
                  <DataCell key={role} align="center">
                    <Tooltip content={`${label} ${held ? 'has' : 'does not have'} ${permission}`}>
                      <span
                        role="img"
                        aria-label={held ? 'Granted' : 'Not granted'}
                        className={cx(
                          'inline-flex size-5 items-center justify-center rounded-sm [&_svg]:size-3',
                          held ? 'bg-success-subtle text-success' : 'text-fg-muted',
                        )}
                      >
                        {held ? <Check /> : <X />}
                      </span>
                    </Tooltip>
                  </DataCell>
                );
              })}
            </DataRow>
          ))}
        </DataGroup>
      ))}
    </DataTable>
  );
}
