import type { DeploymentTarget } from '@vantor/contract';
import { DeploymentStrategy } from '../../../../core/vocabulary';
import { Badge } from '../../../../kit';
import { readTargetConfig } from './target-config';
import { fieldsOf, SENSITIVE_FIELDS, TARGET_FIELD_TEXT, targetKindLabel } from './target-fields';

const HIDDEN = '•'.repeat(12);

/** The bound target's settings, read-only; secrets show as a mask whatever the server sent. */
export function TargetConfigBlock({ target }: { target: DeploymentTarget | null }) {
  if (!target) {
    return (
      <p className="rounded-md border border-danger/30 bg-danger-subtle px-3 py-2 text-sm text-fg-2">
        No deployment target is bound to this environment, so a deploy has nowhere to ship to. Pick
        one in <strong className="font-semibold text-fg">Settings</strong>, or create one in the
        deployment targets section.
      </p>
    );
  }
  const values = readTargetConfig(target.kind, target.config);
  return (
    <div className="@container flex flex-col gap-2">
      <div className="flex min-w-0 items-center gap-2">
        <span className="truncate font-medium text-fg">{target.name}</span>
        <Badge tone="info">{targetKindLabel(target.kind)}</Badge>
        <Badge variant="outline">
          {DeploymentStrategy.label(target.strategy) ?? target.strategy}
        </Badge>
      </div>
      <dl className="grid grid-cols-1 gap-x-6 gap-y-1 text-sm @lg:grid-cols-2">
        {fieldsOf(target.kind).map((field) => {
          const value = values[field] ?? '';
          return (
            <div key={field} className="grid min-w-0 grid-cols-[120px_1fr] gap-2">
              <dt className="text-fg-3">{TARGET_FIELD_TEXT[field].label}</dt>
              <dd className="min-w-0 truncate">
                {SENSITIVE_FIELDS.has(field) ? (
                  <span aria-label="value hidden" className="font-mono text-fg-2">
                    {HIDDEN}
                  </span>
                ) : value === '' ? (
                  <span className="text-fg-muted">not set</span>
                ) : (
                  <span className="font-mono text-fg-2" title={value}>
                    {value}
                  </span>
                )}
              </dd>
            </div>
          );
        })}
      </dl>
    </div>
  );
}
