import { Check, X } from 'lucide-react';
import { hasPermission, PERMISSION_GROUPS, Role } from '../../../core/vocabulary';
import { cx, Tooltip } from '../../../kit';

/** Which role holds which permission, as the server enforces it. */
export function PermissionMatrix() {
  return (
    <div className="overflow-x-auto">
      <table className="w-full min-w-[720px] border-collapse text-left">
        <caption className="sr-only">Role by permission matrix</caption>
        <thead>
          <tr className="border-b border-line-subtle text-sm text-fg-3">
            <th scope="col" className="px-4 py-2 font-medium">
              Permission
            </th>
            {Role.values.map((role) => (
              <th key={role} scope="col" className="px-2 py-2 text-center font-medium">
                {Role.label(role)}
              </th>
            ))}
          </tr>
        </thead>
        {PERMISSION_GROUPS.map((group) => (
          <tbody key={group.label}>
            <tr className="border-b border-line-subtle bg-surface-2">
              <th
                scope="colgroup"
                colSpan={Role.values.length + 1}
                className="px-4 py-1.5 text-2xs font-semibold tracking-wider text-fg-muted uppercase"
              >
                {group.label}
              </th>
            </tr>
            {group.permissions.map((permission) => (
              <tr key={permission} className="border-b border-line-subtle">
                <th scope="row" className="px-4 py-1.5 font-mono text-sm font-normal text-fg-2">
                  {permission}
                </th>
                {Role.values.map((role) => {
                  const held = hasPermission(role, permission);
                  const label = Role.label(role);
                  return (
                    <td key={role} className="px-2 py-1.5 text-center">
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
                    </td>
                  );
                })}
              </tr>
            ))}
          </tbody>
        ))}
      </table>
    </div>
  );
}
