import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the environment list until it is built. */
export function EnvironmentsPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Environments" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will list the environments of the project with their deployment targets."
      />
    </div>
  );
}
